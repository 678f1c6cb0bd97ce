#include "core/settings/settingsstore.h"

#include "core/content/contentfile.h"
#include "platform/wholefile.h"
#include "core/text/cp1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

// One line of the file. Lines that are neither a section header nor an entry are kept verbatim.
struct Line
{
    enum Kind { Other, Section, Entry } kind = Other;
    QString raw;   // the line as read, for Other lines
    QString name;  // section name or key
    QString value; // entry value
};

struct Document
{
    std::vector<Line> lines;
};

QString escaped(const QString &text, QStringView specials)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == u'\\')
            out += u"\\\\";
        else if (ch == u'\n')
            out += u"\\n";
        else if (ch == u'\r')
            out += u"\\r";
        else if (ch == u'\t')
            out += u"\\t";
        else if (specials.contains(ch)) {
            out += u'\\';
            out += ch;
        } else
            out += ch;
    }
    return out;
}

// Reverses escaped(); reads up to `stop` (unescaped) or the end. Returns the position after it.
qsizetype unescape(QStringView text, qsizetype pos, QChar stop, QString &out)
{
    while (pos < text.size()) {
        const QChar ch = text[pos];
        if (ch == stop)
            return pos;
        if (ch == u'\\' && pos + 1 < text.size()) {
            const QChar next = text[pos + 1];
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next == u't' ? QChar(u'\t') : next;
            pos += 2;
            continue;
        }
        out += ch;
        ++pos;
    }
    return pos;
}

QString encodeName(const QString &name)
{
    QString out = escaped(name, u"=[]\"");
    if (out.startsWith(u';') || out.startsWith(u'#'))
        out.prepend(u'\\');
    return out;
}

QString encodeValue(const QString &value)
{
    const bool plain = !value.isEmpty() && value.trimmed() == value && !value.startsWith(u'"')
        && !value.contains(u'\\') && !value.contains(u'\n') && !value.contains(u'\r');
    if (plain)
        return value;
    return u'"' + escaped(value, u"\"") + u'"';
}

Line parseLine(const QString &raw)
{
    Line line;
    line.raw = raw;
    const QStringView text = QStringView(raw).trimmed();
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#'))
        return line;
    if (text.startsWith(u'[')) {
        QString name;
        const qsizetype end = unescape(text, 1, u']', name);
        if (end < text.size()) {
            line.kind = Line::Section;
            line.name = name.trimmed();
        }
        return line;
    }
    QString key;
    const qsizetype eq = unescape(text, 0, u'=', key);
    if (eq >= text.size())
        return line; // no '=': not an entry
    line.kind = Line::Entry;
    line.name = key.trimmed();
    const QStringView rest = text.mid(eq + 1).trimmed();
    if (rest.startsWith(u'"')) {
        unescape(rest, 1, u'"', line.value);
    } else {
        line.value = rest.toString();
    }
    return line;
}

QString lineText(const Line &line)
{
    switch (line.kind) {
    case Line::Section:
        return u'[' + encodeName(line.name) + u']';
    case Line::Entry:
        return encodeName(line.name) + u'=' + encodeValue(line.value);
    case Line::Other:
        break;
    }
    return line.raw;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class ReadStatus { Missing, Ok, Unreadable };

// The file is UTF-8. A line that is not (a hand edit in Latin-1 or Windows-1252) is read as
// Windows-1252, so it costs no other line anything, and the next save writes it back as UTF-8.
QString decodeLine(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : decodeCp1252(bytes);
}

// Reads and parses the file. A file that cannot be read, or is no text at all (NUL bytes), is
// unreadable.
ReadStatus readDocument(const QString &path, Document &doc)
{
    const ContentFile::Read read = ContentFile::read(path, ContentFile::Kind::Text);
    if (read.failure == ContentFile::Failure::Missing)
        return ReadStatus::Missing;
    if (!read.ok() || read.bytes.contains('\0'))
        return ReadStatus::Unreadable;
    QByteArrayView bytes = read.bytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline;
        QByteArrayView row = bytes.sliced(start, end - start);
        if (newline >= 0 && row.endsWith('\r'))
            row.chop(1);
        doc.lines.push_back(parseLine(decodeLine(row)));
        start = end + 1;
    }
    return ReadStatus::Ok;
}

// The lines of the entry `key` in every section named `section`, in file order.
std::vector<std::size_t> findEntries(const Document &doc, const QString &section, const QString &key)
{
    std::vector<std::size_t> found;
    bool inSection = false;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const Line &line = doc.lines[i];
        if (line.kind == Line::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == Line::Entry && sameName(line.name, key))
            found.push_back(i);
    }
    return found;
}

// Index just past the last entry of the last section named `section`, if the section exists.
std::optional<std::size_t> sectionEnd(const Document &doc, const QString &section)
{
    std::optional<std::size_t> end;
    bool inSection = false;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const Line &line = doc.lines[i];
        if (line.kind == Line::Section) {
            inSection = sameName(line.name, section);
            if (inSection)
                end = i + 1;
        } else if (inSection && line.kind == Line::Entry) {
            end = i + 1;
        }
    }
    return end;
}

// Stores `value` in the last entry `key` of `section`, or adds the entry at the end of the
// section (a new section at the end of the file). Whether the document changed.
bool setEntry(Document &doc, const QString &section, const QString &key, const QString &value)
{
    const auto found = findEntries(doc, section, key);
    if (!found.empty()) {
        Line &line = doc.lines[found.back()];
        if (line.value == value)
            return false;
        line.value = value;
        return true;
    }
    Line entry;
    entry.kind = Line::Entry;
    entry.name = key;
    entry.value = value;
    if (const auto end = sectionEnd(doc, section)) {
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(*end), entry);
    } else {
        if (!doc.lines.empty() && doc.lines.back().kind != Line::Other)
            doc.lines.push_back(Line{Line::Other, {}, {}, {}});
        doc.lines.push_back(Line{Line::Section, {}, section, {}});
        doc.lines.push_back(entry);
    }
    return true;
}

// Removes every entry `key` of `section`. Whether the document changed.
bool removeEntries(Document &doc, const QString &section, const QString &key)
{
    const auto found = findEntries(doc, section, key);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(*it));
    return !found.empty();
}

// Applies the changes in order. Whether the document changed.
bool applyChanges(Document &doc, const std::vector<SettingChange> &changes)
{
    bool changed = false;
    for (const SettingChange &change : changes) {
        if (change.value)
            changed = setEntry(doc, change.section, change.key, *change.value) || changed;
        else
            changed = removeEntries(doc, change.section, change.key) || changed;
    }
    return changed;
}

QString asideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss"_s);
    QString candidate = path + u".unreadable-"_s + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + u".unreadable-"_s + stamp + u'-' + QString::number(n);
    return candidate;
}

} // namespace

using namespace Qt::StringLiterals;

SettingsStore::SettingsStore() : filePath_(defaultFilePath()) {}

SettingsStore::SettingsStore(const QString &filePath) : filePath_(filePath) {}

QString SettingsStore::defaultFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + u"/.config"_s;
    const QString app = QString::fromLatin1(kApplication);
    return base + u'/' + app + u'/' + app + u".ini"_s;
}

QString SettingsStore::get(const QString &section, const QString &key, const QString &defaultValue) const
{
    return find(section, key).value_or(defaultValue);
}

std::optional<QString> SettingsStore::find(const QString &section, const QString &key) const
{
    Document doc;
    if (readDocument(filePath_, doc) != ReadStatus::Ok)
        return std::nullopt;
    const auto found = findEntries(doc, section, key);
    if (found.empty())
        return std::nullopt;
    return doc.lines[found.back()].value;
}

QString SettingsSnapshot::entryName(const QString &section, const QString &key)
{
    return section.toCaseFolded() + QChar(u'\0') + key.toCaseFolded();
}

std::optional<QString> SettingsSnapshot::find(const QString &section, const QString &key) const
{
    const auto found = values_.constFind(entryName(section, key));
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}

SettingsSnapshot SettingsStore::snapshot() const
{
    SettingsSnapshot snapshot;
    Document doc;
    if (readDocument(filePath_, doc) != ReadStatus::Ok)
        return snapshot;
    // The last entry of a key wins, as find() takes it, also across repeated sections.
    std::optional<QString> section;
    for (const Line &line : doc.lines) {
        if (line.kind == Line::Section)
            section = line.name;
        else if (section && line.kind == Line::Entry)
            snapshot.values_.insert(SettingsSnapshot::entryName(*section, line.name), line.value);
    }
    return snapshot;
}

template <typename Edit>
bool SettingsStore::modify(Edit edit)
{
    const QFileInfo info(filePath_);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(filePath_ + u".lock"_s);
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(10000))
        return false;

    Document doc;
    const ReadStatus status = readDocument(filePath_, doc);
    if (status == ReadStatus::Unreadable) {
        // Keep what the user had; the store starts afresh beside it.
        if (!QFile::rename(filePath_, asideName(filePath_)))
            return false;
        doc = Document{};
    }
    if (!edit(doc))
        return true; // nothing to change

    QString text;
    for (const Line &line : doc.lines)
        text += lineText(line) + u'\n';
    return platform::writeWholeFile(filePath_, text.toUtf8()) == QFileDevice::NoError;
}

bool SettingsStore::save(const QString &section, const QString &key, const QString &value)
{
    return change({{section, key, value}});
}

bool SettingsStore::remove(const QString &section, const QString &key)
{
    return change({{section, key, std::nullopt}});
}

bool SettingsStore::change(const std::vector<SettingChange> &changes)
{
    // Changes that leave the file as it is need no lock and no write.
    Document current;
    const ReadStatus status = readDocument(filePath_, current);
    if (status == ReadStatus::Missing && std::all_of(changes.begin(), changes.end(), [](const SettingChange &c) {
            return !c.value.has_value();
        }))
        return true;
    if (status == ReadStatus::Ok && !applyChanges(current, changes))
        return true;
    return modify([&](Document &doc) { return applyChanges(doc, changes); });
}

} // namespace trophalia
