#pragma once

#include <memory>
#include <string>

#include "platform/data/Assets.h"
#include "platform/engine/Json.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/skeletal/SkeletonData.h"

namespace Skeletal::Testing {

/// A tiny figure: root > body > head (head 1 unit above the body, turned 90 degrees), a tail on the root,
/// slots back to front tail, body, head; a "hat" skin that swaps the head picture; an idle that turns the
/// body, a wave with events and a colour fade, and a pose with stepped and Bezier keys.
inline const char* ExampleSkeletonJson = R"({
  "$type": "SkeletonData",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "head", "parent": "body", "x": 1, "rotation": 90, "scaleX": 2, "scaleY": 2},
    {"name": "tail", "parent": "root", "x": -1}
  ],
  "slots": [
    {"name": "tail", "bone": "tail", "attachment": "tail"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "head", "bone": "head", "attachment": "head", "color": "#FFFFFF80"}
  ],
  "skins": [
    {"name": "default", "attachments": [
      {"slot": "tail", "name": "tail", "sprite": {"asset": "SkeletalTest/part"}},
      {"slot": "body", "name": "body", "sprite": {"asset": "SkeletalTest/part"}, "width": 2, "height": 1},
      {"slot": "head", "name": "head", "sprite": {"asset": "SkeletalTest/part"}},
      {"slot": "head", "name": "sleepy", "sprite": {"asset": "SkeletalTest/part"}}
    ]},
    {"name": "hat", "attachments": [
      {"slot": "head", "name": "head", "sprite": {"asset": "SkeletalTest/part"}, "y": 0.5}
    ]}
  ],
  "events": [{"name": "step", "int": 3}, {"name": "kick"}],
  "animations": [
    {"name": "idle", "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}]},
    {"name": "turn", "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 90}, {"time": 1, "angle": 90}]}]},
    {"name": "wave",
     "bones": [{"bone": "tail", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 4}]}],
     "slots": [{"slot": "head", "alpha": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}],
                "attachment": [{"time": 0.5, "name": "sleepy"}]}],
     "events": [{"time": 0.25, "name": "step"}, {"time": 0.5, "name": "kick"}, {"time": 0.75, "name": "step"}]},
    {"name": "pose",
     "bones": [{"bone": "body",
                "rotate": [{"time": 0, "angle": 0, "stepped": true}, {"time": 1, "angle": 40,
                           "bezier": [0.5, 0, 1, 0.5]}, {"time": 2, "angle": 80}],
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 0.5}]}],
     "slots": [{"slot": "body", "color": [{"time": 0, "color": "#FF0000FF"}, {"time": 2, "color": "#0000FFFF"}]}],
     "drawOrder": [{"time": 1, "order": ["head", "body", "tail"]}]}
  ]
})";

/// The 8x8 picture every part of the example uses.
inline void AddTestSprite() {
    if (!Engine::Assets::TryLoad("SkeletalTest/part"))
        Engine::Assets::Add("SkeletalTest/part", Engine::Sprite::Create(Engine::Texture2D::Create(8, 8)));
}

/// Loads JSON text as a skeleton under a fresh path; throws the loader's ContentError.
inline const SkeletonData* LoadSkeleton(const std::string& json) {
    static int counter = 0;
    AddTestSprite();
    std::string path = "SkeletalTest/skeleton" + std::to_string(++counter);
    return dynamic_cast<const SkeletonData*>(Engine::Assets::AddFromJson(path, json));
}

inline const SkeletonData* LoadExample() {
    return LoadSkeleton(ExampleSkeletonJson);
}

} // namespace Skeletal::Testing
