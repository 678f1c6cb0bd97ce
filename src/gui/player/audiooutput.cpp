/*
 * Loads the audio module on demand and opens outputs through its exported entry point. program()
 * gives one module for the whole run, and open() attempts the load only on its first call, then
 * keeps either the entry point or the failure text.
 */
#include "gui/player/audiooutput.h"

#include "gui/widgets/programmodule.h"

namespace trophalia {

using namespace Qt::StringLiterals;

AudioModule &AudioModule::program()
{
    static AudioModule module(programCandidates());
    return module;
}

QStringList AudioModule::programCandidates()
{
    return programModuleCandidates(QStringLiteral(TROPHALIA_AUDIO_MODULE));
}

std::unique_ptr<AudioOutput> AudioModule::open(int sampleRate, int bufferBytes, QString *error)
{
    if (!tried_) {
        tried_ = true;
        QStringList tried;
        entry_ = reinterpret_cast<Entry>(moduleEntry(candidates_, kEntryName, tried));
        // The text begins with "the audio module", which openDefaultOutput in movieaudio.cpp tests
        // so that it warns only once.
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
