#pragma once

#include <stdexcept>
#include <string>

// Thrown when a script cannot go on and nothing could stand in for it: a wait with no events
// left and no way out, a random source run dry. The replay tool also throws it for a dialog its
// script does not answer, to end at the line that opened it.
class ScriptError : public std::runtime_error
{
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};
