#pragma once

#include <string>

namespace Engine::Timeline {

/// A component on a track's bound object that hears the track's markers as playback passes them.
class ITimelineMarkerReceiver {
public:
    virtual ~ITimelineMarkerReceiver() = default;
    virtual void OnTimelineMarker(const std::string& name, double time) = 0;
};

} // namespace Engine::Timeline
