#pragma once

#include "services/event_pump.h"

#include <QtGlobal>

class TableDriver;

// The simulated player never keeps the table waiting: a cut is made at once, and the pause
// between the hands of a split is ended by a click beside the betting area.
class BenchEventPump : public EventPump
{
public:
    // The table these events go to; set once the table exists.
    void attach(TableDriver& driver) { driver_ = &driver; }

    qint64 splitPauses() const { return splitPauses_; }

    void waitUntil(const std::function<bool()>& done) override;

private:
    TableDriver* driver_ = nullptr;
    qint64 splitPauses_ = 0;
};
