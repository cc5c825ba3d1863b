/*
 * Provides the single object that carries download requests as signals.
 */
#include "FileTransferState.h"

FileTransferState *FileTransferState::instance()
{
    static FileTransferState state;
    return &state;
}
