/*
 * Follows a sound from bytes or a description to a loaded clip. WavFile is checked by encoding
 * samples and parsing them back, the synthesizer by rendering descriptions and measuring the
 * result, and AudioClip by loading both forms as content. Each stage fails in its own way: Parse
 * returns false with a text, Render throws invalid_argument, and loading a clip throws
 * ContentError. The loading tests fill a temporary folder first, then create a world whose content
 * root it is, and delete the folder at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Synthesizer.h"
#include "platform/audio/WavFile.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "support/HeadlessWorld.h"
#include "support/NamedPipe.h"

using Engine::AudioClip;
using Engine::WavData;
using Engine::WavFile;

namespace {

// The process id keeps test runs that go on at the same time out of each other's files: "load" in
// process 4242 becomes tovrin-audio-load-4242. A folder that already exists is used as it is, and
// the caller has to remove it.
std::filesystem::path TempFolder(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tovrin-audio-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before anything reads the file. An existing file is replaced.
    std::ofstream(file) << text;
}

// Returns an empty string when nothing was thrown, so a load that wrongly succeeds fails the
// search for its expected text. Exceptions of other types are not caught here and reach the test.
std::string ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Engine::ContentError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(WavFile, SixteenBitRoundTripKeepsLayoutAndSamples) {
    // Six interleaved values in two channels, three per channel, with full scale in both
    // directions among them.
    WavData data{2, 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f}};
    WavData back;
    std::string error;
    ASSERT_TRUE(WavFile::Parse(WavFile::Encode(data), back, error)) << error;
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 22050);
    ASSERT_EQ(back.samples.size(), data.samples.size());
    // Sixteen bits cannot hold each value exactly, so a sample may come back off by up to one
    // step, 1/32767.
    for (std::size_t i = 0; i < data.samples.size(); ++i)
        EXPECT_NEAR(back.samples[i], data.samples[i], 1.0 / 32767) << i;
}

// Samples beyond full scale must stop at it: 2.0 comes back as 1.0 and -3.0 as -1.0, where an
// unchecked conversion to 16 bits could wrap round to the other sign.
TEST(WavFile, EncodingClipsOutOfRangeSamples) {
    WavData data{1, 8000, {2.0f, -3.0f}};
    WavData back;
    std::string error;
    ASSERT_TRUE(WavFile::Parse(WavFile::Encode(data), back, error));
    EXPECT_NEAR(back.samples[0], 1.0f, 1e-4);
    EXPECT_NEAR(back.samples[1], -1.0f, 1e-4);
}

TEST(WavFile, BrokenFilesNameTheirProblem) {
    auto good = WavFile::Encode({1, 8000, {0.1f, 0.2f}});
    auto noData = good;
    // The RIFF header takes 12 bytes and the format chunk 8 + 16, so cutting at 36 keeps both
    // whole and removes everything from the data chunk on.
    noData.resize(36);
    auto badFormat = good;
    badFormat[34] = 12; // 12 bits per sample
    auto truncatedData = good;
    // The two samples take four bytes. Without the last byte one whole sample and half of another
    // are left, which still parses.
    truncatedData.resize(good.size() - 1);
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string problem; // empty: parses
    };
    std::vector<Case> cases{{{}, "not a RIFF WAVE file"},
                            {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE file"},
                            {noData, "no data chunk"},
                            {badFormat, "unsupported sample format"},
                            {truncatedData, ""}};
    for (auto& c : cases) {
        WavData out;
        std::string error;
        bool ok = WavFile::Parse(c.bytes, out, error);
        if (c.problem.empty()) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(out.samples.size(), 1u); // the partial last sample is dropped
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        }
    }
}

TEST(Synthesizer, ToneHasItsLengthEnvelopeAndPitch) {
    Engine::SynthDescription d;
    d.sampleRate = 8000;
    Engine::SynthLayer tone;
    tone.wave = "square";
    tone.duration = 0.5f;
    tone.frequency = 100.0f;
    tone.volume = 0.5f;
    // No attack, decay or release and a full sustain make the envelope flat, so each sample is
    // exactly plus or minus the volume and can be compared directly.
    tone.attack = 0.0f;
    tone.decay = 0.0f;
    tone.sustain = 1.0f;
    tone.release = 0.0f;
    d.layers.push_back(tone);
    auto samples = Engine::Synthesizer::Render(d);
    // 0.5 s at 8000 samples a second.
    ASSERT_EQ(samples.size(), 4000u);
    // 100 Hz at 8 kHz: 40 samples high, 40 low.
    for (int i : {1, 38, 81, 118})
        EXPECT_FLOAT_EQ(samples[i], 0.5f) << i;
    // The low halves are samples 40 to 79 and 120 to 159. The chosen indices stay one sample
    // inside the edges, where rounding of the phase could move the switch.
    for (int i : {41, 78, 121})
        EXPECT_FLOAT_EQ(samples[i], -0.5f) << i;
}

TEST(Synthesizer, NotesRestsAndLoopLengthPlaceSoundInTime) {
    Engine::SynthDescription d;
    d.sampleRate = 8000;
    d.length = 1.0f;
    Engine::SynthLayer run;
    run.wave = "saw";
    // The -99 is a rest and takes up its quarter of a second like the notes do.
    run.notes = {0, -99, 12};
    run.noteLength = 0.25f;
    // With no release the first note cannot ring on into the rest, which is expected to be exactly
    // zero.
    run.release = 0.0f;
    // The notes begin at 0.5, 0.75 and 1.0 s. The length of 1 s fixes the buffer at 8000 samples,
    // so the third note, due at samples 8000 to 10000, lands on 0 to 2000.
    run.start = 0.5f; // the last note wraps round to the start of the loop
    d.layers.push_back(run);
    auto s = Engine::Synthesizer::Render(d);
    ASSERT_EQ(s.size(), 8000u);
    // Sums the absolute samples from the first index up to but not including the second. The
    // ranges below keep 10 samples away from the note boundaries.
    auto energy = [&](int from, int to) {
        double e = 0;
        for (int i = from; i < to; ++i)
            e += std::abs(s[i]);
        return e;
    };
    EXPECT_GT(energy(4010, 5990), 100.0); // first note
    EXPECT_EQ(energy(6010, 7990), 0.0);   // rest
    EXPECT_GT(energy(10, 1990), 100.0);   // the wrapped note
}

TEST(Synthesizer, NoiseIsTheSameOnEveryRender) {
    Engine::SynthDescription d;
    Engine::SynthLayer noise;
    noise.wave = "noise";
    noise.frequency = 4000.0f;
    d.layers.push_back(noise);
    // Two renders must agree sample for sample, so the noise may not depend on random state that
    // carries over from one render to the next.
    EXPECT_EQ(Engine::Synthesizer::Render(d), Engine::Synthesizer::Render(d));
    // Two silent buffers would be equal as well; this makes sure there is noise to compare.
    EXPECT_GT(AudioTest::Rms(Engine::Synthesizer::Render(d)), 0.05);
}

// A description with a tone layer and a run of notes, well inside every bound.
Engine::SynthDescription SmallDescription() {
    Engine::SynthDescription d;
    d.sampleRate = 8000;
    d.layers.resize(2);
    d.layers[0].duration = 0.25f;
    d.layers[1].notes = {0, 12};
    d.layers[1].noteLength = 0.125f;
    return d;
}

// Every value that sizes the rendered buffer or the work of rendering it, and every value that reaches the
// samples, set out of its range in turn. JSON cannot hold NaN or infinities, but code-built descriptions can.
TEST(Synthesizer, ValuesOutsideTheirRangeAreRefusedNamingTheField) {
    using D = Engine::SynthDescription;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The field is the exact path Validate must report, including the index of the layer or note.
    // The change is applied to a new copy of the small description, so a case puts wrong only what
    // it sets.
    struct Case {
        const char* field;
        std::function<void(D&)> change;
    };
    // Some values are refused for what they add up to. A start of 599.9 is below 600, but with the
    // layer's 0.25 s it ends at 600.15, and the error is put on start.
    const Case cases[] = {
        {"layers[0].start", [](D& d) { d.layers[0].start = 100000.0f; }},
        {"layers[0].start", [](D& d) { d.layers[0].start = 1e30f; }},
        {"layers[0].start", [&](D& d) { d.layers[0].start = nan; }},
        {"layers[0].start", [](D& d) { d.layers[0].start = 599.9f; }}, // ends after 600 s
        {"layers[0].start", [](D& d) { d.layers[0].start = -0.5f; }},
        {"layers[0].duration", [&](D& d) { d.layers[0].duration = inf; }},
        {"layers[0].duration", [&](D& d) { d.layers[0].duration = nan; }},
        {"layers[0].duration", [](D& d) { d.layers[0].duration = 601.0f; }},
        {"layers[1].noteLength", [&](D& d) { d.layers[1].noteLength = nan; }},
        {"layers[1].noteLength", [](D& d) { d.layers[1].noteLength = 0.0f; }},
        {"layers[1].notes", [](D& d) { d.layers[1].notes.assign(4097, 0.0f); }},
        {"layers[1].notes[1]", [&](D& d) { d.layers[1].notes[1] = nan; }},
        {"layers[1].notes[1]", [](D& d) { d.layers[1].notes[1] = 1000.0f; }},
        {"layers[0].frequency", [&](D& d) { d.layers[0].frequency = inf; }},
        {"layers[0].frequencyEnd", [&](D& d) { d.layers[0].frequencyEnd = nan; }},
        {"layers[0].volume", [&](D& d) { d.layers[0].volume = nan; }},
        {"layers[0].volume", [&](D& d) { d.layers[0].volume = inf; }},
        {"layers[0].attack", [&](D& d) { d.layers[0].attack = nan; }},
        {"layers[0].decay", [&](D& d) { d.layers[0].decay = inf; }},
        {"layers[0].sustain", [&](D& d) { d.layers[0].sustain = nan; }},
        {"layers[0].release", [&](D& d) { d.layers[0].release = nan; }},
        {"length", [&](D& d) { d.length = nan; }},
        {"length", [&](D& d) { d.length = inf; }},
        {"gain", [&](D& d) { d.gain = nan; }},
        {"gain", [&](D& d) { d.gain = inf; }},
        {"sampleRate", [](D& d) { d.sampleRate = 1000000; }},
        {"layers", [](D& d) { d.layers.resize(65, d.layers[0]); }},
        // Each layer is short enough, but rendering them all would take minutes.
        {"layers",
         [](D& d) {
             // The resize keeps the two layers that are there and adds five copies of the first.
             // That makes six layers of 600 s and the short run of notes, 3600.25 s to render, so
             // the error names the list and not one layer.
             d.layers[0].duration = 600.0f;
             d.layers.resize(7, d.layers[0]);
         }},
    };
    // The starting description has to be valid, or the cases below could be refused for something
    // they did not change. An empty result means no problem was found.
    ASSERT_FALSE(Engine::Synthesizer::Validate(SmallDescription()));
    for (const Case& c : cases) {
        D d = SmallDescription();
        c.change(d);
        auto problem = Engine::Synthesizer::Validate(d);
        // An ASSERT, because the next line reads through the result.
        ASSERT_TRUE(problem) << c.field;
        EXPECT_EQ(problem->field, c.field) << problem->text;
        // Render refuses the same values itself, so a caller that skips Validate gets an exception
        // and not a huge buffer or samples made of NaN.
        EXPECT_THROW(Engine::Synthesizer::Render(d), std::invalid_argument) << c.field;
    }
    // 599 + 1 is exactly 600, so the limit itself is still allowed.
    D longest = SmallDescription();
    longest.layers[0].start = 599.0f;
    longest.layers[0].duration = 1.0f;
    EXPECT_FALSE(Engine::Synthesizer::Validate(longest)) << "a layer may end at 600 s";
}

TEST(AudioClipAsset, LoadsSynthAndWavFormsFromContent) {
    auto root = TempFolder("load");
    WriteText(root / "Sounds/Beep.json", R"({"$type": "AudioClip", "synth": {"sampleRate": 8000,
        "layers": [{"wave": "sine", "duration": 0.25, "frequency": 440}]}})");
    std::string error;
    // 3200 interleaved values in two channels are 1600 per channel, which at 16000 a second last
    // 0.1 s.
    ASSERT_TRUE(WavFile::Write(root / "Sounds/Raw.wav", {2, 16000, std::vector<float>(3200, 0.1f)}, error));
    // The wav is named without a folder and is looked up beside the JSON file, in Sounds.
    WriteText(root / "Sounds/Named.json", R"({"$type": "AudioClip", "wav": "Raw.wav"})");

    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = root;
    Engine::Testing::HeadlessWorld world(options);
    auto* beep = Engine::Assets::Load<AudioClip>("Sounds/Beep");
    EXPECT_EQ(beep->Frequency(), 8000);
    // 0.25 s at 8000 samples a second.
    EXPECT_EQ(beep->Samples(), 2000);
    EXPECT_FLOAT_EQ(beep->Length(), 0.25f);
    // There is no Raw.json, so this path has to be answered by the wav file alone.
    auto* raw = Engine::Assets::Load<AudioClip>("Sounds/Raw");
    EXPECT_EQ(raw->Channels(), 2);
    EXPECT_FLOAT_EQ(raw->Length(), 0.1f);
    auto* named = Engine::Assets::Load<AudioClip>("Sounds/Named");
    EXPECT_EQ(named->Samples(), raw->Samples());
    std::filesystem::remove_all(root);
}

TEST(AudioClipAsset, BrokenClipsNameTheFileAndTheField) {
    auto root = TempFolder("broken");
    struct Case {
        const char* name;
        const char* json;
        const char* expected;
    };
    // The expected text is only a part of the message. Three clips leave the content folder in
    // different ways: by climbing with "..", by an absolute path, and through a link that lies
    // inside while its target does not. The two huge numbers fail at different points: 1e30 fits a
    // float and is refused by the synthesizer's range check, while 1e300 does not fit and is
    // refused as the number is read.
    std::vector<Case> cases{
        {"BadWave", R"({"$type": "AudioClip", "synth": {"layers": [{"wave": "organ"}]}})",
         "Sounds/BadWave.json: field \"synth.layers[0].wave\": unknown wave \"organ\""},
        {"NoLayers", R"({"$type": "AudioClip", "synth": {"layers": []}})",
         "Sounds/NoLayers.json: field \"synth.layers\":"},
        {"BadFrequency", R"({"$type": "AudioClip", "synth": {"layers": [{"frequency": 0}]}})",
         "synth.layers[0].frequency"},
        {"Both", R"({"$type": "AudioClip", "wav": "x.wav", "synth": {"layers": [{}]}})",
         "Sounds/Both.json: field \"wav\":"},
        {"Neither", R"({"$type": "AudioClip"})", "Sounds/Neither.json: field \"wav\": a clip needs"},
        {"Missing", R"({"$type": "AudioClip", "wav": "nothing.wav"})",
         "Sounds/Missing.json: field \"wav\": \"nothing.wav\": cannot open"},
        {"Pipe", R"({"$type": "AudioClip", "wav": "pipe.wav"})",
         "Sounds/Pipe.json: field \"wav\": \"pipe.wav\": is a named pipe"},
        {"Escape", R"({"$type": "AudioClip", "wav": "../../etc/passwd"})",
         "must be a path inside the content folder"},
        {"Absolute", R"({"$type": "AudioClip", "wav": "/etc/passwd"})",
         "must be a path inside the content folder"},
        {"LinkedOut", R"({"$type": "AudioClip", "wav": "Linked.wav"})",
         "Sounds/LinkedOut.json: field \"wav\": \"Linked.wav\" lies outside the content folder"},
        {"FarStart", R"({"$type": "AudioClip", "synth": {"layers": [{"start": 1e30}]}})",
         "Sounds/FarStart.json: field \"synth.layers[0].start\": "},
        {"HugeDuration", R"({"$type": "AudioClip", "synth": {"layers": [{"duration": 1e300}]}})",
         "Sounds/HugeDuration.json: field \"synth.layers[0].duration\": number 1e+300 is out of range"},
    };
    for (auto& c : cases)
        WriteText(root / "Sounds" / (std::string(c.name) + ".json"), c.json);
    // Has the right first twelve bytes but no complete chunk after them.
    WriteText(root / "Sounds/Garbage.wav", "RIFF....WAVEjunk");
    auto outside = TempFolder("outside");
    std::string error;
    // A valid wav, so the linked clip can be refused only for where the file lies and not for what
    // is in it.
    ASSERT_TRUE(WavFile::Write(outside / "Secret.wav", {1, 8000, std::vector<float>(80, 0.1f)}, error));
    std::filesystem::create_symlink(outside / "Secret.wav", root / "Sounds/Linked.wav");
    // Opening a named pipe to read normally blocks until a writer comes, so the loader has to
    // recognise it without waiting on it. The check after the loop confirms that no load was held
    // up there.
    Engine::Testing::NamedPipe pipe(root / "Sounds/pipe.wav");
    ASSERT_TRUE(pipe.Made());

    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = root;
    Engine::Testing::HeadlessWorld world(options);
    for (auto& c : cases) {
        std::string error =
            ErrorOf([&] { Engine::Assets::Load<AudioClip>(std::string("Sounds/") + c.name); });
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_FALSE(pipe.ReleasedAReader()) << "a clip waited on a pipe";
    // This file has no JSON of its own, so the error has to name the wav itself.
    error = ErrorOf([] { Engine::Assets::Load<AudioClip>("Sounds/Garbage"); });
    EXPECT_NE(error.find("Garbage.wav"), std::string::npos) << error;
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(outside);
}
