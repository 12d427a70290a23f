/*
 * Fills clips with float samples from one of three sources: a bare .wav file, a JSON asset naming
 * a .wav, or a synth description. The file loader builds its clip through FromSamples, while
 * OnLoaded handles the fields that Reflect has filled, so it must run after them. Every route ends
 * in SetSamples, which settles the channel count and rate that the mixer relies on.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/Synthesizer.h"
#include "platform/audio/WavFile.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(AudioClip);

namespace {

// The clip is named after the file without its extension. A read failure becomes a ContentError
// with no field, since a bare .wav has none.
std::unique_ptr<Asset> LoadWavAsset(const std::filesystem::path& file) {
    WavData wav;
    std::string error;
    if (!WavFile::Read(file, wav, error))
        throw ContentError(file.filename().string(), "", "", error);
    return AudioClip::FromSamples(file.stem().string(), std::move(wav.samples), wav.channels, wav.sampleRate);
}

// A plain .wav under content/ is a clip asset of its own.
[[maybe_unused]] const bool WavLoaderRegistered = [] {
    Assets::RegisterFileLoader(".wav", LoadWavAsset);
    return true;
}();

// Clip files stay inside the content folder: no absolute paths and no climbing out.
bool IsContained(const std::filesystem::path& relative) {
    // On Windows "C:a.wav" counts as relative, yet joining it to a folder can discard that folder,
    // so root names are refused too.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    // Whole path parts are compared: "a/../b.wav" is refused, while "a..b.wav" passes.
    for (const auto& part : relative)
        if (part == "..")
            return false;
    return true;
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->SetSamples(std::move(interleaved), channels, frequency);
    return clip;
}

// Any channel count other than 2 or more is stored as mono, and a rate of zero or less becomes
// 44100, so the divisions by either stay valid.
void AudioClip::SetSamples(std::vector<float> interleaved, int channels, int frequency) {
    channels_ = channels == 2 ? 2 : 1;
    frequency_ = frequency > 0 ? frequency : 44100;
    if (channels > 2) {
        // The mixer plays mono and stereo; wider files keep their first two channels.
        std::vector<float> two;
        // Six channels and 12 samples keep indices 0, 1, 6 and 7; an incomplete last group is
        // dropped.
        for (std::size_t i = 0; i + channels <= interleaved.size(); i += channels) {
            two.push_back(interleaved[i]);
            two.push_back(interleaved[i + 1]);
        }
        interleaved = std::move(two);
    }
    data_ = std::move(interleaved);
}

void AudioClip::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("wav", wav_);
    r.Field("synth", synth_);
}

void AudioClip::OnLoaded() {
    std::string file = Path() + ".json";
    if (!wav_.empty() && synth_)
        throw ContentError(file, "", "wav", "a clip takes either \"wav\" or \"synth\", not both");
    if (synth_) {
        if (auto problem = Synthesizer::Validate(*synth_))
            throw ContentError(file, "", "synth." + problem->field, problem->text);
        SetSamples(Synthesizer::Render(*synth_), 1, synth_->sampleRate);
        return;
    }
    if (wav_.empty()) {
        // A clip that already holds samples, such as one from FromSamples, needs no source.
        if (data_.empty())
            throw ContentError(file, "", "wav", "a clip needs \"wav\" or \"synth\"");
        return;
    }
    std::filesystem::path relative(wav_);
    if (!IsContained(relative))
        throw ContentError(file, "", "wav", "\"" + wav_ + "\" must be a path inside the content folder");
    WavData wav;
    std::string error;
    // The name is resolved against the JSON asset's own folder: "a.wav" in the asset "music/theme"
    // means music/a.wav under the content root. The joined path is checked again before the file
    // is opened.
    auto folder = (Assets::ContentRoot() / Path()).parent_path();
    if (!Assets::IsInsideContent(folder / relative))
        throw ContentError(file, "", "wav", "\"" + wav_ + "\" lies outside the content folder");
    if (!WavFile::Read(folder / relative, wav, error))
        throw ContentError(file, "", "wav", "\"" + wav_ + "\": " + error);
    SetSamples(std::move(wav.samples), wav.channels, wav.sampleRate);
}

} // namespace Engine
