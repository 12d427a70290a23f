/*
 * Checks the cut-in that presents newly acquired cats: a panel slides in, owned cats show in
 * colour, missing ones in grey, and new ones turn from grey to colour after the slide. The CutIn
 * fixture records the owned cats, builds the canvas with four portraits and runs one frame. The
 * tests then use the static Open and Close, step the world and read panel height, scale and
 * material. A new cat is already among the owned ones when Open is called, so the argument to Open
 * is what marks it as new.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Module.CatAcquire/Architecture/CatFace.h"
#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Module::CatAcquire::CatAcquireSingleton;
using Tovrin::Module::CatAcquire::Architecture::CatFace;

namespace {

// The cut-in with portraits of Nabi, Daisy, Alex and Sandy; the slide takes half a second.
class CutIn {
public:
    explicit CutIn(CatFlag owned) {
        w.StartSaves();
        w.house->EarnCat(owned);
        grey.SetName("Greyscale");
        // A blend of 1 is fully grey and 0 is full colour. This one material is shared by all
        // portraits, so animating it directly would change several cats at once.
        grey.SetFloat(CatFace::GreyscaleBlend, 1.0f);
        slide.duration = 0.5f;
        grow.duration = 0.25f;
        tint.duration = 0.25f;
        auto* root = Engine::GameObject::Create("CatAcquire");
        canvas = Engine::GameObject::Create("Canvas", root);
        auto* panel = Engine::GameObject::Create("Panel", canvas);
        auto* in = Engine::GameObject::Create("In", canvas)->AddComponent<Engine::UI::RectTransform>();
        auto* out = Engine::GameObject::Create("Out", canvas)->AddComponent<Engine::UI::RectTransform>();
        // The panel starts at the "In" marker, y = -400, and comes to rest at the "Out" marker, y
        // = 20.
        in->SetAnchoredPosition({0.0f, -400.0f});
        out->SetAnchoredPosition({0.0f, 20.0f});
        cutIn = root->AddComponent<CatAcquireSingleton>();
        cutIn->canvas = canvas;
        cutIn->pivot = panel->AddComponent<Engine::UI::RectTransform>();
        cutIn->pivotIn = in;
        cutIn->pivotOut = out;
        cutIn->pivotTween = &slide;
        // The order fixes the indices used by the tests (Nabi 0, Daisy 1, Alex 2, Sandy 3) and
        // also sets when a new cat starts to turn.
        for (CatFlag cat : {CatFlag::Nabi, CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy}) {
            auto* face = Engine::GameObject::Create("Face", panel)->AddComponent<CatFace>();
            face->SetType(cat);
            face->image = face->GetGameObject()->AddComponent<Engine::UI::Image>();
            face->grayscaleMat = &grey;
            face->earnedScl = 1.25f;
            face->sclTweenConfig = &grow;
            face->colorTweenConfig = &tint;
            faces.push_back(face);
            cutIn->catFaces.emplace_back(face);
        }
        // The cut-in hides its canvas by the end of this frame, so the references above have to be
        // assigned first.
        w.world.StepFrames(1);
    }
    // A portrait without a material is drawn in plain colour, so it reads as 0, the same as a
    // finished colour change.
    float Blend(int i) const {
        const auto* m = faces[static_cast<std::size_t>(i)]->CurrentMaterial();
        return m ? m->GetFloat(CatFace::GreyscaleBlend, 0.0f) : 0.0f;
    }
    float Scale(int i) const { return faces[static_cast<std::size_t>(i)]->GetTransform()->LocalScale().x; }
    float PanelY() const { return cutIn->pivot->AnchoredPosition().y; }

    // What the scene objects point to outlives the world that destroys them.
    Engine::Material grey;
    Brasko::Data::DefaultTweenConfig slide, grow, tint;
    HolderTesting::HolderTestWorld w;
    Engine::GameObject* canvas = nullptr;
    CatAcquireSingleton* cutIn = nullptr;
    std::vector<CatFace*> faces;
};

TEST(CatAcquire, TheCanvasIsHiddenUntilTheCutInOpens) {
    CutIn r(CatFlag::Nabi);
    EXPECT_FALSE(r.canvas->ActiveSelf());
}

TEST(CatAcquire, OwnedCatsShowInColourAndTheNewOneTurnsFromGreyToColourAfterTheSlide) {
    // The level save records the new cat before the cut-in opens.
    CutIn r(CatFlag::Nabi | CatFlag::Daisy);
    auto seq = CatAcquireSingleton::Open(CatFlag::Daisy);
    ASSERT_TRUE(seq.has_value());
    EXPECT_TRUE(r.canvas->ActiveSelf());
    // Everything up to the first step is set by Open itself, before any time has passed.
    EXPECT_FLOAT_EQ(r.PanelY(), -400.0f);

    // A portrait can have no material (owned), the shared grey one (missing) or a copy of its own
    // (new). Daisy needs the copy because her blend is animated while Alex and Sandy must stay
    // grey.
    struct Look {
        const char* cat;
        int index;
        bool ownMaterial; // else none (colour) or the shared grey one
        bool colour;
        float scale;
    };
    const Look start[] = {
        {"Nabi", 0, false, true, 1.25f},
        {"Daisy", 1, true, false, 1.0f},
        {"Alex", 2, false, false, 1.0f},
        {"Sandy", 3, false, false, 1.0f},
    };
    for (const auto& l : start) {
        SCOPED_TRACE(l.cat);
        const auto* m = r.faces[static_cast<std::size_t>(l.index)]->CurrentMaterial();
        if (l.colour)
            EXPECT_EQ(m, nullptr);
        else if (l.ownMaterial)
            EXPECT_TRUE(m && m != &r.grey);
        else
            EXPECT_EQ(m, &r.grey);
        EXPECT_FLOAT_EQ(r.Scale(l.index), l.scale);
        if (!l.colour)
            EXPECT_FLOAT_EQ(r.Blend(l.index), 1.0f);
    }
    r.w.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(r.Blend(1), 1.0f) << "still grey while the panel slides";
    // Brings the total to 1.5 s. Daisy's change ends at 0.5 + 0.1 + 0.25 = 0.85 s, so it is long
    // over.
    r.w.world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(r.PanelY(), 20.0f);
    EXPECT_FLOAT_EQ(r.Blend(1), 0.0f);
    EXPECT_FLOAT_EQ(r.Scale(1), 1.25f);
    EXPECT_FLOAT_EQ(r.Blend(2), 1.0f);
    EXPECT_FLOAT_EQ(r.grey.GetFloat(CatFace::GreyscaleBlend), 1.0f) << "the shared grey stays grey";
    EXPECT_TRUE(r.canvas->ActiveSelf()) << "the cut-in stays until it is closed";
}

TEST(CatAcquire, EachNewCatStartsByItsPlaceInThePanel) {
    CutIn r(CatFlag::Nabi | CatFlag::Daisy | CatFlag::Sandy);
    CatAcquireSingleton::Open(CatFlag::Daisy | CatFlag::Sandy);
    // Daisy starts 0.1 s and Sandy 0.3 s after the slide; each colour change takes 0.25 s.
    struct Moment {
        float at;
        bool daisyTurning, sandyTurning;
    };
    // Daisy turns from 0.6 s to 0.85 s and Sandy from 0.8 s to 1.05 s, so the moments fall before
    // both, after Daisy's start and after Sandy's start. "Turning" means a blend below 1, which
    // also holds once a change is complete.
    const Moment moments[] = {{0.55f, false, false}, {0.7f, true, false}, {0.85f, true, true}};
    float elapsed = 0.0f;
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        // The times in the table count from Open, so each pass steps just the difference.
        r.w.world.StepSeconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(r.Blend(1) < 1.0f, m.daisyTurning);
        EXPECT_EQ(r.Blend(3) < 1.0f, m.sandyTurning);
    }
}

TEST(CatAcquire, ClosingStopsTheSlideAndHidesTheCanvas) {
    CutIn r(CatFlag::Nabi | CatFlag::Daisy);
    CatAcquireSingleton::Open(CatFlag::Daisy);
    // Halfway through the 0.5 s slide. The later step goes well past 0.85 s, when Daisy would have
    // turned, so a sequence that kept running would show in both the height and the blend.
    r.w.world.StepSeconds(0.25f);
    CatAcquireSingleton::Close();
    const float stoppedAt = r.PanelY();
    EXPECT_FALSE(r.canvas->ActiveSelf());
    r.w.world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(r.PanelY(), stoppedAt);
    EXPECT_FLOAT_EQ(r.Blend(1), 1.0f);
}

TEST(CatAcquire, OpeningAgainRestartsFromTheStartWithAFreshCopyOfTheMaterial) {
    CutIn r(CatFlag::Nabi | CatFlag::Daisy);
    CatAcquireSingleton::Open(CatFlag::Daisy);
    r.w.world.StepSeconds(2.0f);
    // Kept for comparing addresses only; opening again may destroy the old material, so it must
    // not be read afterwards.
    const auto* first = r.faces[1]->CurrentMaterial();
    CatAcquireSingleton::Open(CatFlag::Daisy);
    EXPECT_FLOAT_EQ(r.PanelY(), -400.0f);
    EXPECT_NE(r.faces[1]->CurrentMaterial(), first);
    EXPECT_FLOAT_EQ(r.Blend(1), 1.0f);
    EXPECT_FLOAT_EQ(r.Scale(1), 1.0f);
}

// This world holds no cut-in object, so the static calls find no instance: Open returns an empty
// optional and Close has to cope as well.
TEST(CatAcquire, WithoutTheCutInOpenGivesNoSequenceAndCloseDoesNothing) {
    HolderTesting::HolderTestWorld w;
    EXPECT_FALSE(CatAcquireSingleton::Open(CatFlag::Daisy).has_value());
    CatAcquireSingleton::Close();
}

} // namespace
