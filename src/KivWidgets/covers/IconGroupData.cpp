/*
 * Constructs a cell, leaving its starting values to the member initialisers.
 */
#include "IconGroupData.h"

IconGroupData::IconGroupData(QObject *parent) : QObject(parent) { }
