#pragma once

namespace trophalia {

// What a result screen shows of its stage's lock: whether its score boxes take input, and whether
// its unlock button (with its label) is visible. The engine decides; the screen only applies it.
struct ScoreBoxes
{
    bool enabled = true;
    bool unlockShown = false;

    bool operator==(const ScoreBoxes &) const = default;
};

// How an operation changes a stage's boxes.
enum class LockChange {
    None, // leave them as they are
    Lock, // boxes disabled, unlock button shown
    Open, // boxes enabled, unlock button hidden
};

inline ScoreBoxes applied(ScoreBoxes boxes, LockChange change)
{
    switch (change) {
    case LockChange::None:
        break;
    case LockChange::Lock:
        return {false, true};
    case LockChange::Open:
        return {true, false};
    }
    return boxes;
}

} // namespace trophalia
