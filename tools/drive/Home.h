#pragma once

#include "drive/Driver.h"

namespace drive {

/// Sees the launch through to the home screen, and leaves whatever is on top of it.
void WaitForHome(Driver& driver);
/// From anywhere: leaves a run and closes pop-ups and menus, until tap to play can be reached.
void ReachHome(Driver& driver);
/// Returns once the state is `Playing`.
void StartRun(Driver& driver);
/// Marks the tutorials as done, launches again and waits until the sign-in and its upload are over.
void BecomeVeteran(Driver& driver);

} // namespace drive
