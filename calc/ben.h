#pragma once
// The nitrogen soil balance module. Its calculation lands step by step; until then it computes nothing and
// writes nothing, and the driver calls it in its place in the run.

#include "calc/module.h"

namespace tolvane {

// The module's intermediate results of one pass; reset at the start of every run.
struct TBENVelden {
    bool operator==(const TBENVelden&) const = default;
};

class TReken_BEN : public TRekenModule {
public:
    explicit TReken_BEN(TReken& reken) : TRekenModule(reken, "Reken_BEN") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBENVelden& Velden() const { return v_; }

private:
    TBENVelden v_;
};

}  // namespace tolvane
