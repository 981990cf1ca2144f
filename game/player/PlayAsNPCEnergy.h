#pragma once

namespace game {

class PlayAsNPCController;

// The played companion's energy between her steps, by status: standing or
// walking she regains it at `energyGainOnIdle`, exhausted at `energyGain`,
// never past `totalEnergy`; running (the steps themselves spend it) she
// shows the energy bar over her head; grabbed or aiming the bar is hidden.
class PlayAsNPCEnergy {
public:
    // One frame of `dt` seconds.
    static void Frame(PlayAsNPCController& npc, float dt);
};

}  // namespace game
