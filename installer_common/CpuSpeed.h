#pragma once
// The processor speed for the "CPU Speed is (MHz)" condition.

namespace installer {

// The processor speed in MHz: the registry's answer when it is above 100, else measured once.
int CpuSpeedMHz();

}  // namespace installer
