#pragma once

#include "engine/ui/widget.h"

/// Background motion, clean-up and a clock that scenes attach to their objects. They hold no game rules.
/// Positions are in world units, for a camera whose view is about seven units wide.
namespace tembarol::grid {

/// A cloud that drifts left at one unit a second and comes back in at the right, at a new height.
class Bulut : public Behaviour {
public:
    void update() override;
};
/// The second cloud moves just as the first.
using Bulut2 = Bulut;

/// A plane: twice as fast as a cloud, and it waits well off screen before crossing again.
class Ucak : public Behaviour {
public:
    void update() override;
};

/// Removes its object once the object named "Player" is more than 15 units further right.
class DistancedDestructor : public Behaviour {
public:
    void onStart() override;
    void update() override;

private:
    Ref<Object> player_;
};

/// Shows the time since the scene was loaded, as "mm:ss", in the first label at or under its object.
class TimerCountUp : public Behaviour {
public:
    void onStart() override;
    void update() override;

private:
    ui::Widget timerText;
};

/// Two clouds and a plane across the top of the view; adds the camera if the scene has none.
void addSkyTraffic(Scene& scene);

}  // namespace tembarol::grid
