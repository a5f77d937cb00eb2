#pragma once

#include "services/event_pump.h"

#include <QtGlobal>

class TableDriver;

// The simulated player never keeps the table waiting: a cut is made at once.
class BenchEventPump : public EventPump
{
public:
    // The table these events go to; set once the table exists.
    void attach(TableDriver& driver) { driver_ = &driver; }

    void waitUntil(const std::function<bool()>& done) override;

private:
    TableDriver* driver_ = nullptr;
};
