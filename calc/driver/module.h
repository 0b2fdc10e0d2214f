#pragma once
// The contract of the six calculation modules. The driver calls SetRekenObject on all six
// before any of them calculates, BerekenModule once per pass and VulRekenUitvoer once after
// the last pass. A module knows its driver from construction (siblings and the driver's
// accessors are reached through it) and keeps its intermediate results in one plain record
// that SetRekenObject resets, so nothing of an earlier farm survives into a run.

#include <cstring>

#include "calc/driver/keeping.h"
#include "calc/driver/run_context.h"

namespace tolvane {

class TReken;

// The input a run changes for a while after the modules have calculated: the soil shares (the
// footprint counts peat as mineral soil in one of its passes) and the plan's own grass intake
// (some feed figures are worked out without it). A kept figure holds only for the same values.
struct TTijdelijkeInvoer {
    arr6 PcBodemNatuur, PcBodemGraspr, PcBodemMais, PcBodemAkker;
    bool EigenGrasopname = false;

    // Whether `in` holds these values (bit for bit). Inline: kept getters ask it on every call.
    bool Zelfde(const TRekenInvoer& in) const {
        const auto zelfde = [](const arr6& a, const arr6& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        return zelfde(PcBodemNatuur, in.PcBodemNatuur) && zelfde(PcBodemGraspr, in.PcBodemGraspr) &&
               zelfde(PcBodemMais, in.PcBodemMais) && zelfde(PcBodemAkker, in.PcBodemAkker) &&
               EigenGrasopname == in.Param_Gras.jnOpg;
    }
    // Takes the values of `in` over.
    void Neem(const TRekenInvoer& in);
};

class TRekenModule {
public:
    TRekenModule(TReken& reken, const char* naam) : reken_(reken), naam_(naam) {}
    virtual ~TRekenModule() = default;
    TRekenModule(const TRekenModule&) = delete;
    TRekenModule& operator=(const TRekenModule&) = delete;

    // Stores the run's context and resets the module's own fields; a module that edits the
    // input does it here.
    virtual void SetRekenObject(TRekenContext& ctx);
    virtual void BerekenModule() = 0;
    virtual void VulRekenUitvoer() = 0;

    TReken& Reken() const { return reken_; }
    const char* Naam() const { return naam_; }  // "Reken_ZUZ", as the module's messages begin

protected:
    // Called when the driver points the module at another context; a module that keeps figures
    // read from the context drops them here.
    virtual void ContextGewisseld() {}
    // Called with true once every module has calculated the run's main pass, and with false when
    // the run ends, however it ends. In between no module's fields change any more, so a getter
    // may keep the figures it works out (for the same TTijdelijkeInvoer).
    virtual void UitkomstenVast(bool vast) { (void)vast; }

    // The context of the current run; raises when no run has set it. Inline: the getters ask
    // for it on every call.
    TRekenContext& Ctx() const {
        if (!ctx_) [[unlikely]]
            GeenRekenobject();
        return *ctx_;
    }
    TRekenInvoer& Invoer() const { return Ctx().Invoer; }
    // Whether the driver's setting lets this way of keeping keep.
    bool Bewaart(TBewaring b) const { return bewaren_->Aan(b); }
    TRekenUitvoer& Uitvoer() const { return Ctx().Uitvoer; }
    const TNormen& Normen() const { return Ctx().Normen; }

private:
    friend class TReken;

    [[noreturn]] void GeenRekenobject() const;

    // Points the module at another context without resetting it: the driver runs a side pass
    // on copies and then points the modules back.
    void WisselContext(TRekenContext& ctx) {
        ctx_ = &ctx;
        ContextGewisseld();
    }

    TReken& reken_;
    const char* naam_;
    TRekenContext* ctx_ = nullptr;
    const TBewaren* bewaren_ = &kAllesBewaren;  // the driver's setting
};

}  // namespace tolvane
