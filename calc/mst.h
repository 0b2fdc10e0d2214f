#pragma once
// The manure flow module. Its calculation lands step by step; until then it computes nothing and
// writes nothing, and the driver calls it in its place in the run.

#include "calc/module.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run.
struct TMSTVelden {
    bool operator==(const TMSTVelden&) const = default;
};

class TReken_MST : public TRekenModule {
public:
    explicit TReken_MST(TReken& reken) : TRekenModule(reken, "Reken_MST") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TMSTVelden& Velden() const { return v_; }

private:
    TMSTVelden v_;
};

}  // namespace tolvane
