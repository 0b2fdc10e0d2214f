#pragma once
// The greenhouse gas and carbon module. Its calculation lands step by step; until then it computes nothing and
// writes nothing, and the driver calls it in its place in the run.

#include "calc/module.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run.
struct TBECVelden {
    bool operator==(const TBECVelden&) const = default;
};

class TReken_BEC : public TRekenModule {
public:
    explicit TReken_BEC(TReken& reken) : TRekenModule(reken, "Reken_BEC") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBECVelden& Velden() const { return v_; }

private:
    TBECVelden v_;
};

}  // namespace tolvane
