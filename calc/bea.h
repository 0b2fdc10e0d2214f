#pragma once
// The ammonia module. Its calculation lands step by step; until then it computes nothing and
// writes nothing, and the driver calls it in its place in the run.

#include "calc/module.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run.
struct TBEAVelden {
    bool operator==(const TBEAVelden&) const = default;
};

class TReken_BEA : public TRekenModule {
public:
    explicit TReken_BEA(TReken& reken) : TRekenModule(reken, "Reken_BEA") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBEAVelden& Velden() const { return v_; }

private:
    TBEAVelden v_;
};

}  // namespace tolvane
