// Build tool: enciphers a script bundle the way the host ships it.
// Usage: rc4_encipher <key of 29 characters> <input> <output>
#include "Rc4.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <key> <input> <output>\n", argv[0]);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[2]));
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "rc4_encipher: cannot open the files\n");
        return 1;
    }
    // The client's key: the build setting followed by three zero bytes.
    QByteArray key(argv[1]);
    key.append(3, '\0');
    Rc4 rc4;
    rc4.setKey(key);
    return output.write(rc4.crypt(input.readAll())) < 0 ? 1 : 0;
}
