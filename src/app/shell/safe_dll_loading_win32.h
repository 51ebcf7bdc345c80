#pragma once
// The program always runs elevated: code is loaded from the system folder only, never from the
// working folder (where skin and data files live and anyone may have dropped a DLL).
void RestrictDllSearchToSystem();
