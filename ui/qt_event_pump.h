#pragma once

#include "services/event_pump.h"

// Waits block in the event loop until something arrives, so a wait costs no processor time.
class QtEventPump : public EventPump
{
public:
    void waitUntil(const std::function<bool()>& done) override;
};
