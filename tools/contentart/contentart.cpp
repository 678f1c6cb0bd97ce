// trophalia-art MANIFEST
//
// Draws every picture listed in MANIFEST, one per line:  kind <TAB> output <TAB> key=value ...
// The output's extension picks the format (.jpg or .png). Lines starting with # are skipped.
#include "art.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace art {

QString Params::text(const QString &key, const QString &fallback) const
{
    // A missing key gives the fallback; a key present with an empty value gives that empty string.
    return values_.value(key, fallback);
}

int Params::number(const QString &key, int fallback) const
{
    // A missing key or a value that is not a whole number leaves ok false and gives the fallback,
    // so an explicit 0 still gives 0.
    bool ok = false;
    const int value = values_.value(key).toInt(&ok);
    return ok ? value : fallback;
}

QColor Params::color(const QString &key, const QColor &fallback) const
{
    // An empty or unrecognised colour string yields an invalid QColor, which falls back.
    const QColor value = QColor::fromString(values_.value(key));
    return value.isValid() ? value : fallback;
}

} // namespace art

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: trophalia-art MANIFEST\n";
        return 2;
    }
    QFile manifest(app.arguments().at(1));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot read " << manifest.fileName() << '\n';
        return 1;
    }
    // Maps each manifest kind to its drawing function.
    const std::map<QString, std::function<QImage(const art::Params &)>> kinds = {
        {u"portrait"_s, art::portrait},     {u"nobody"_s, art::nobody},
        {u"poster"_s, art::poster},         {u"history"_s, art::historyScene},
        {u"globe"_s, art::globe},           {u"skin"_s, art::skin},
        {u"stadiummap"_s, art::stadiumMap}, {u"ballscreen"_s, art::ballScreen},
    };
    int count = 0;
    while (!manifest.atEnd()) {
        const QString line = QString::fromUtf8(manifest.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        const auto kind = kinds.find(fields.value(0));
        // The first line without an output field or with an unknown kind stops the whole run with
        // 1; pictures written before it stay on disk.
        if (fields.size() < 2 || kind == kinds.end()) {
            err << "bad manifest line: " << line << '\n';
            return 1;
        }
        QHash<QString, QString> values;
        for (qsizetype i = 2; i < fields.size(); ++i) {
            const qsizetype eq = fields[i].indexOf(u'=');
            // Only fields with a non-empty key before '=' are kept; a repeated key keeps its last
            // value.
            if (eq > 0)
                values.insert(fields[i].left(eq), fields[i].mid(eq + 1));
        }
        const QImage image = kind->second(art::Params(values));
        const QString out = fields.at(1);
        // Creates the output's folder first, so the manifest may name folders that do not exist
        // yet.
        QDir().mkpath(QFileInfo(out).absolutePath());
        const bool jpeg = out.endsWith(u".jpg"_s, Qt::CaseInsensitive);
        // JPEG at quality 88; -1 leaves PNG at its default compression.
        if (!image.save(out, jpeg ? "JPG" : "PNG", jpeg ? 88 : -1)) {
            err << "cannot write " << out << '\n';
            return 1;
        }
        ++count;
    }
    QTextStream(stdout) << count << " pictures\n";
    return 0;
}
