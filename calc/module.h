#pragma once
// The contract of the six calculation modules. The driver calls SetRekenObject on all six
// before any of them calculates, BerekenModule once per pass and VulRekenUitvoer once after
// the last pass. A module knows its driver from construction (siblings and the driver's
// accessors are reached through it) and keeps its intermediate results in one plain record
// that SetRekenObject resets, so nothing of an earlier farm survives into a run.

#include "calc/run_context.h"

namespace tolvane {

class TReken;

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

    // The context of the current run; raises when no run has set it.
    TRekenContext& Ctx() const;
    TRekenInvoer& Invoer() const { return Ctx().Invoer; }
    TRekenUitvoer& Uitvoer() const { return Ctx().Uitvoer; }
    const TNormen& Normen() const { return Ctx().Normen; }

private:
    friend class TReken;
    // Points the module at another context without resetting it: the driver runs a side pass
    // on copies and then points the modules back.
    void WisselContext(TRekenContext& ctx) {
        ctx_ = &ctx;
        ContextGewisseld();
    }

    TReken& reken_;
    const char* naam_;
    TRekenContext* ctx_ = nullptr;
};

}  // namespace tolvane
