// The controls a user can set on the demo's command line, as its words take them.
#pragma once

#include <string>

namespace kornavale::demo {

// A line for each control: its pID, label, range or choices, and default, under the heading of its group.
std::string ListControls();

}  // namespace kornavale::demo
