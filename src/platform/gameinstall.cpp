#include "platform/gameinstall.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace trophalia::platform {
namespace {

using namespace Qt::StringLiterals;

bool isHexDigit(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// Undoes the escapes Wine writes in registry strings: \\ \" \n \r \t \0 and \xHHHH.
QString unescapeRegistryString(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'\\' || i + 1 >= text.size()) {
            out += ch;
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'0': out += QChar(0); break;
        case u'x': {
            qsizetype end = i + 1;
            while (end < text.size() && end < i + 5 && isHexDigit(text[end]))
                ++end;
            bool ok = false;
            const uint code = text.mid(i + 1, end - i - 1).toUInt(&ok, 16);
            if (ok)
                out += QChar(static_cast<char16_t>(code));
            i = end - 1;
            break;
        }
        default: out += next; break;
        }
    }
    return out;
}

// Reads a quoted registry string starting at text[pos] == '"'; returns the position after it.
qsizetype readQuoted(QStringView text, qsizetype pos, QString &out)
{
    qsizetype i = pos + 1;
    while (i < text.size() && text[i] != u'"') {
        if (text[i] == u'\\')
            ++i;
        ++i;
    }
    out = unescapeRegistryString(text.mid(pos + 1, std::min(i, text.size()) - pos - 1));
    return i + 1;
}

// Key names in the file double their backslashes: [Software\\EA SPORTS\\MIRANZA 2004] 1700000000
QString keyOfHeader(QStringView line)
{
    const qsizetype close = line.lastIndexOf(u']');
    if (close < 1)
        return {};
    QString key = line.mid(1, close - 1).toString();
    key.replace(u"\\\\"_s, u"\\"_s);
    return key;
}

} // namespace

QString winePrefix()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    return prefix.isEmpty() ? QDir::homePath() + u"/.wine"_s : prefix;
}

std::optional<QString> readWineRegistryString(const QString &registryFile, const QString &keyPath,
                                              const QString &valueName)
{
    // A FIFO or a link to a device in its place counts as no registry, as a content file would.
    const auto bytes = RegularFile::bytes(registryFile, RegularFile::Kind::Registry);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(*bytes);
    bool inKey = false;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            inKey = keyOfHeader(line).compare(keyPath, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inKey || !line.startsWith(u'"'))
            continue;
        QString name;
        qsizetype pos = readQuoted(line, 0, name);
        if (name.compare(valueName, Qt::CaseInsensitive) != 0)
            continue;
        if (pos >= line.size() || line[pos] != u'=')
            return std::nullopt;
        ++pos;
        QStringView rest = line.mid(pos);
        if (rest.startsWith(u"str(2):"))
            rest = rest.mid(7);
        if (!rest.startsWith(u'"'))
            return std::nullopt; // not a text value
        QString value;
        readQuoted(rest, 0, value);
        return value;
    }
    return std::nullopt;
}

QString windowsPathInPrefix(const QString &prefix, const QString &windowsPath)
{
    const QString path = windowsPath.trimmed();
    if (path.size() < 2 || path[1] != u':' || !path[0].isLetter())
        return {};
    const QString drive = path.left(2).toLower();
    QString driveFolder;
    const QString device = prefix + u"/dosdevices/"_s + drive;
    if (QFileInfo(device).isDir())
        driveFolder = QFileInfo(device).canonicalFilePath();
    else if (drive == u"c:" && QFileInfo(prefix + u"/drive_c"_s).isDir())
        driveFolder = prefix + u"/drive_c"_s;
    else
        return {};

    // The folders below the drive's own folder, as named on disk. A ".." goes up one of them and
    // never above the drive's folder, as on Windows, where "C:\.." is "C:\": whatever the
    // registry holds, the path stays inside the drive it names.
    QStringList folders;
    QString rest = path.mid(2);
    rest.replace(u'/', u'\\'); // Windows takes either slash
    for (QStringView part : QStringView(rest).tokenize(u'\\', Qt::SkipEmptyParts)) {
        const QString name = part.toString();
        if (name == u".")
            continue;
        if (name == u"..") {
            if (!folders.isEmpty())
                folders.removeLast();
            continue;
        }
        const QString here = folders.isEmpty() ? driveFolder : driveFolder + u'/' + folders.join(u'/');
        if (QFileInfo(here + u'/' + name).isDir()) {
            folders << name;
            continue;
        }
        QString found;
        const QStringList entries = QDir(here).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        folders << found;
    }
    return QDir::cleanPath(folders.isEmpty() ? driveFolder : driveFolder + u'/' + folders.join(u'/'));
}

QString gameInstallFolder()
{
    const QString prefix = winePrefix();
    const QString registry = prefix + u"/system.reg"_s;
    // A 32-bit game installed in a 64-bit prefix registers under Wow6432Node.
    for (const QString &key : {u"Software\\EA SPORTS\\MIRANZA 2004"_s, u"Software\\Wow6432Node\\EA SPORTS\\MIRANZA 2004"_s}) {
        const auto value = readWineRegistryString(registry, key, u"Install Dir"_s);
        if (value && !value->isEmpty())
            return windowsPathInPrefix(prefix, *value);
    }
    return {};
}

} // namespace trophalia::platform
