#pragma once

#include <stdexcept>
#include <string>

// Thrown when play asks for something the script did not foresee (a dialog nobody answers, a
// wait with no events left): the test fails instead of hanging.
class ScriptError : public std::runtime_error
{
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};
