#pragma once
// The processor speed for the "CPU Speed is (MHz)" condition.

// The processor speed in MHz: the registry's answer when it is above 100, else measured once.
int CpuSpeedMHz();
