#pragma once
// The one claim on the mouse a machine has, and a copy of the program's view of it: two copies
// (two users signed in) each hold a Copy of the same MachineClaim.
#include "device/channel_claim.h"

class MachineClaim {
public:
    class Copy : public ChannelClaim {
    public:
        Copy(MachineClaim& machine, int id) : machine_(machine), id_(id) {}
        bool Hold() override {
            if (machine_.holder_ == 0) machine_.holder_ = id_;
            return machine_.holder_ == id_;
        }
        void LetGo() override {
            if (machine_.holder_ == id_) machine_.holder_ = 0;
        }

    private:
        MachineClaim& machine_;
        int id_;
    };

private:
    int holder_ = 0;
};
