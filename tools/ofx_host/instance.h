#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "ofx_host/host.h"
#include "pictures/chart.h"
#include "pictures/shot.h"

namespace kornavale::ofx_host {

// Draws a frame of the Source clip, in the given size. An empty picture means that there is no such frame.
using Footage = std::function<Picture(FrameSize size, int frame)>;

// The effect on a clip, set up as the shot says. Parameter values are written as in a shot: choices count from 1.
class Instance {
public:
    Instance(const Host& host, const Shot& shot, Footage footage = ChartFrame);
    ~Instance();

    double Get(Param param, int component = 0) const;
    // Changes values without telling the plug-in, as opening a project does: "p47=1 p49=200".
    void Set(std::string_view words);
    // Changes a value as the user would, or for another reason, and tells the plug-in.
    OfxStatus Edit(Param param, double value, const char* reason = "OfxChangeUserEdited");

    // Renders the shot's frame into `output`. The arguments are added to the usual ones, or take their place.
    // Several threads may render at once, each into a picture of its own.
    OfxStatus Render(Picture& output, Properties arguments = {});
    // The same into a new picture; throws std::runtime_error when the render fails.
    Picture Render();

    OfxStatus Send(const char* action, Properties inArgs = {}, Properties* outArgs = nullptr);

    // What the plug-in answers a host that asks before it renders, with the host's defaults where it says nothing.
    Properties ClipPreferences();

    // Of the Source's pixels, which widens its region of definition.
    void SetPixelAspect(double aspect);

    // Drawn on first use, and kept.
    Picture& Source(int frame);

    // For the suites.
    Properties FetchImage(const std::string& clip, double time);
    void OnSetByPlugin(const Parameter& parameter);

    Effect effect;
    ofx::CanonicalRect region;  // of the Source
    // Sees each image before the plug-in does, and may alter it. Left with no properties, the fetch fails.
    std::function<void(const std::string& clip, double time, Properties& image)> onFetch;
    std::atomic<int> imagesHeld = 0;
    // What the plug-in did, in order: "set p7=1", "begin <undo label>", "end", "OfxMessageMessage <text>".
    std::vector<std::string> events;

    double Time() const { return shot_.frame; }
    double RenderScale() const { return shot_.renderScale; }

private:
    void Assign(const ParamValue& value);
    OfxStatus SendChange(const std::string& name, const char* reason);

    const Host& host_;
    Shot shot_;
    Footage footage_;
    std::mutex sourcesLock_;
    std::map<int, Picture> sources_;
};

}  // namespace kornavale::ofx_host
