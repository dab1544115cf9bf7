// Feeds profileValue any text. The input's first line is the section, its second the
// key, and the rest the profile text, read as UTF-8 like a profile file.
#include "missions/profile_reader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray takeLine(QByteArray& rest)
{
    const qsizetype end = rest.indexOf('\n');
    const QByteArray line = end < 0 ? rest : rest.left(end);
    rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray rest(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString section = QString::fromUtf8(takeLine(rest));
    const QString key = QString::fromUtf8(takeLine(rest));
    const QString text = QString::fromUtf8(rest);
    const QString fallback = QStringLiteral("default");

    const QString value = profileValue(text, section, key, fallback);
    // A value is the rest of one line, cut to the reader's limit.
    if (value.size() > 9999 || (value != fallback && value.contains(QLatin1Char('\n'))))
        std::abort();
    return 0;
}
