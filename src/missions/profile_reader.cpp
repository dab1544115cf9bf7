/*
 * Finds one value in a profile text by scanning it line by line from the top, with nothing kept
 * between calls. ReadIni only loads and decodes the file and passes it to profileValue, so file
 * and memory reads follow the same rules. Lines and names are compared as views into the text; a
 * found value is copied out at the end.
 */
#include "missions/profile_reader.h"

#include <QFile>
#include <QStringView>

namespace {

constexpr qsizetype kMaxValueLength = 9999;

QStringView trimmedBlanks(QStringView text)
{
    // Other whitespace, such as a no-break space, stays part of the name or value.
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a header line "[name]", or an empty view with ok false.
QStringView sectionHeader(QStringView line, bool& ok)
{
    ok = false;
    if (!line.startsWith(QLatin1Char('[')))
        return {};
    // The last bracket closes the name, so "[a]b]" names "a]b" and whatever follows it is ignored.
    // Position 0 holds the opening bracket, so a result below 1 means there is no closing one.
    const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
    if (close < 1)
        return {};
    ok = true;
    return trimmedBlanks(line.sliced(1, close - 1));
}

QString limited(QString value)
{
    value.truncate(kMaxValueLength);
    return value;
}

}  // namespace

QString profileValue(const QString& text, const QString& section, const QString& key, const QString& defaultValue)
{
    const QStringView wantedSection = trimmedBlanks(section);
    const QStringView wantedKey = trimmedBlanks(key);
    bool inWanted = false;

    qsizetype lineStart = 0;
    // Equality is allowed so that an empty last line passes through once; lineStart then becomes
    // size + 1 and the loop ends.
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = trimmedBlanks(line);

        bool isHeader = false;
        const QStringView name = sectionHeader(line, isHeader);
        if (isHeader) {
            // Any header ends the search, even one that repeats the wanted name.
            if (inWanted)
                break;  // the first occurrence of the section is over
            inWanted = sameName(name, wantedSection);
            continue;
        }
        if (!inWanted || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The cut is at the first "=", so "Right=a=b" gives "a=b". A key with nothing after the
        // sign returns an empty string, not defaultValue.
        if (sameName(trimmedBlanks(line.first(equals)), wantedKey))
            return limited(trimmedBlanks(line.sliced(equals + 1)).toString());
    }
    return limited(defaultValue);
}

QString ReadIni(const QString& section, const QString& key, const QString& file, const QString& defaultValue)
{
    QFile profile(file);
    if (!profile.open(QIODevice::ReadOnly))
        return limited(defaultValue);
    return profileValue(QString::fromUtf8(profile.readAll()), section, key, defaultValue);
}
