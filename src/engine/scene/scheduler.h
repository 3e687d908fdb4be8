#pragma once

#include <vector>

#include "core/ref.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"

namespace tembarol {

class Behaviour;
class Scene;

/// Sequences end when their owner is hidden; calls (delayed, repeating, tweens) only when it is destroyed.
enum class JobKind { Sequence, Call };

/// Resumes the scene's waiting sequences. Games reach it through `Behaviour`.
class Scheduler {
public:
    Scheduler(const Scene& scene, const Time& time) : scene_(scene), time_(time) {}

    Job start(const Behaviour& owner, JobKind kind, Sequence sequence);
    void stop(const Behaviour& owner, JobKind kind);

    /// Neither resumes what belongs to an object that a requested load removes.
    void resumeFrame();
    void resumeFixedStep();
    /// Frees what has ended or been stopped.
    void sweep();

private:
    void resume(JobState& job);
    bool isDue(const JobState& job) const;
    bool isHeld(const JobState& job) const;

    const Scene& scene_;
    const Time& time_;
    std::vector<std::shared_ptr<JobState>> jobs_;
};

/// Logs the exception being handled. One faulty step must not take the app down.
void reportFailure();

template <class Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (...) {
        reportFailure();
    }
}

}  // namespace tembarol
