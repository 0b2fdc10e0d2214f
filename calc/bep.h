#pragma once
// The phosphate and crop production module. Its calculation lands step by step; until then it computes nothing and
// writes nothing, and the driver calls it in its place in the run.

#include "calc/module.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run.
struct TBEPVelden {
    bool operator==(const TBEPVelden&) const = default;
};

class TReken_BEP : public TRekenModule {
public:
    explicit TReken_BEP(TReken& reken) : TRekenModule(reken, "Reken_BEP") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBEPVelden& Velden() const { return v_; }

private:
    TBEPVelden v_;
};

}  // namespace tolvane
