#pragma once

namespace kit {

// How far the ads start-up of this run has come; what the scene loader waits for.
struct AdsStartupState {
    enum class Consent { Pending, FormShown, Finished, NotRun };
    enum class Mediation { Pending, Initialized, Failed, NotRun };

    Consent consent = Consent::Pending;
    Mediation mediation = Mediation::Pending;

    // Finished with any answer, or not run.
    bool ConsentFinished() const { return consent == Consent::Finished || consent == Consent::NotRun; }
    // Started, failed to start, or not started at all.
    bool MediationSettled() const { return mediation != Mediation::Pending; }
};

}  // namespace kit
