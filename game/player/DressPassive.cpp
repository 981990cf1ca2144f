/*
 * Turns an outfit's factors into a text for the player, one line for each listed factor that
 * differs from 1, and registers the factors by name. GetPassiveEffects picks a format by whether
 * the factor is above or below 1, and Line fills it with a label and the size of the change from
 * Percent.
 */
#include "game/player/DressPassive.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// The percentage a factor changes a number by, to the nearest whole number, halves to even.
long Percent(float multiplier) { return std::lrint(std::fabs(static_cast<double>(multiplier) - 1.0) * 100.0); }

// "{0}" the label and "{1}" the percentage, in the shown format.
std::string Line(const char* format, const char* label, float multiplier) {
    // Both placeholders must be in the format, because replace throws when find returns npos. With
    // factor 1.15, "{0}+{1}" becomes the label, a plus sign and 15.
    std::string line = format;
    line.replace(line.find("{0}"), 3, label);
    line.replace(line.find("{1}"), 3, std::to_string(Percent(multiplier)));
    return line + "\n";
}

}  // namespace

std::string DressPassive::GetPassiveEffects() const {
    struct Effect {
        float multiplier;
        const char* label;
    };
    const Effect effects[] = {
        {walkSpeedMultiplier, "<b>سرعت راه رفتن: </b>"},
        {runSpeedMultiplier, "<b>سرعت دویدن: </b>"},
        {energyRecoverySpeedMultiplier, "<b>بازیابی انرژی: </b>"},
        {maxEnergyMultiplier, "<b>انرژی: </b>"},
    };
    std::string text;
    // The sign comes from the format, since Percent drops it: 0.8 gives a minus sign and 20.
    for (const Effect& e : effects)
        if (e.multiplier != 1) text += Line(e.multiplier > 1 ? "{0}+{1} درصد" : "{0}-{1} درصد", e.label, e.multiplier);
    // The timing bar gets words instead of a sign, because a faster cursor is a handicap: 1.25
    // reads as 25 percent harder, 0.75 as 25 percent easier.
    if (sliderMechanicSpeedMultiplier != 1)
        text += Line(sliderMechanicSpeedMultiplier > 1 ? "{0}{1} درصد سخت تر" : "{0}{1} درصد آسان تر", "<b>حرکات تمرکزی: </b>",
                     sliderMechanicSpeedMultiplier);
    return text;
}

void DressPassive::Describe(engine::TypeBuilder<DressPassive>& t) {
    t.Base<engine::Asset>();
    t.Field("walkSpeedMultiplier", &DressPassive::walkSpeedMultiplier);
    t.Field("runSpeedMultiplier", &DressPassive::runSpeedMultiplier);
    t.Field("sliderMechanicWidthMultiplier", &DressPassive::sliderMechanicWidthMultiplier);
    t.Field("sliderMechanicSpeedMultiplier", &DressPassive::sliderMechanicSpeedMultiplier);
    t.Field("energyRecoverySpeedMultiplier", &DressPassive::energyRecoverySpeedMultiplier);
    t.Field("maxEnergyMultiplier", &DressPassive::maxEnergyMultiplier);
    t.Field("unlockingMechanicSpeedMultiplier", &DressPassive::unlockingMechanicSpeedMultiplier);
}

}  // namespace game
