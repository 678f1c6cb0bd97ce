#include "gui/player/audiooutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace trophalia {

using namespace Qt::StringLiterals;

AudioModule &AudioModule::program()
{
    static AudioModule module(programCandidates());
    return module;
}

QStringList AudioModule::programCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(TROPHALIA_AUDIO_MODULE);
    return {programDir.filePath(name),
            QDir::cleanPath(programDir.filePath(QStringLiteral(TROPHALIA_AUDIO_MODULE_DIR) + u'/' + name))};
}

std::unique_ptr<AudioOutput> AudioModule::open(int sampleRate, int bufferBytes, QString *error)
{
    if (!tried_) {
        tried_ = true;
        QStringList tried;
        for (const QString &path : candidates_) {
            if (!QFileInfo::exists(path)) {
                tried << path + u": not found"_s;
                continue;
            }
            // Never unloaded: outputs made by the module run its code until they are deleted.
            QLibrary library(path);
            if (!library.load()) {
                tried << library.errorString();
                continue;
            }
            entry_ = reinterpret_cast<Entry>(library.resolve(kEntryName));
            if (entry_ != nullptr)
                break;
            tried << path + u": it has no "_s + QLatin1StringView(kEntryName);
            library.unload();
        }
        if (entry_ == nullptr)
            failure_ = u"the audio module could not be loaded ("_s + tried.join(u"; "_s) + u')';
    }
    if (entry_ == nullptr) {
        if (error != nullptr)
            *error = failure_;
        return nullptr;
    }
    QString reason;
    std::unique_ptr<AudioOutput> output(entry_(sampleRate, bufferBytes, &reason));
    if (!output && error != nullptr)
        *error = reason;
    return output;
}

} // namespace trophalia
