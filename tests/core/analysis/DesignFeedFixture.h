#pragma once

#include "core/analysis/AnalysisFixture.h"
#include "core/calc/StandardsFixture.h"

namespace velmora::test {

// The 0.4 kV feeder the design checks are worked out for by hand: the reference feed's bus →
// breaker (frame 250 A, setting 250 A, Кмгн 10, Iотк 4.5 kA) → ВВГ 4×16, 80 m, Iдоп 100 A →
// a load of 70 kW at cos φ 0.9.
class DesignFeedFixture : public ReferenceFeedFixture
{
protected:
    void SetUp() override
    {
        ReferenceFeedFixture::SetUp();
        Link(bus, breaker);
        Set(breaker, "Iном", "250");
        Set(breaker, "Iуст", "250");
        Set(breaker, "Iотк", "4.5");
        Set(breaker, "Кмгн", "10");
        Set(cable, "МАРКА", "ВВГ 4х16");
        Set(cable, "F", "16");
        Set(cable, "L", "80");
        Set(cable, "Iдоп", "100");
        Set(load, "P", "70");
        Set(load, "cosф", "0.9");
        Set(load, "Кз", "1");
    }

    RecordingAnalysisHost window;
    AnalysisOptions options;
    TElem &breaker = Elem("QFС");
    TElem &load = Elem("Н");
    TWire &cable = Wire("КМ", breaker, load);
};

} // namespace velmora::test
