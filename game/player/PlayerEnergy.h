#pragma once

namespace game {

class PlayerController;

// The hero's running energy, counted in seconds of running, and its bar.
// A frame in which he moved while running costs that frame's time; a frame
// standing idle or exhausted regains at that state's rate, with no clamp at
// the top; walking costs nothing. The bar is looked up once and kept.
class PlayerEnergy {
public:
    // The drain or regain after this frame's movement; exhausts the hero in
    // the frame that takes the energy to 0 or below.
    static void AfterMovement(PlayerController& hero, float dt);
    // Takes the bar from the object "X-Holder" when none is held, and puts
    // it at the screen point above the hero.
    static void PlaceBar(PlayerController& hero);
    // Shows the bar at `fraction` (0..1) of full energy.
    static void ShowBar(PlayerController& hero, float fraction);
    static void HideBar(PlayerController& hero);
};

}  // namespace game
