#pragma once
// Only one copy of the program on the machine talks to the mouse at a time: with two users signed
// in, two copies writing to the same collection would interleave their reports (a DPI table half
// from each). The link holds the claim while it has a channel open and lets it go when it closes.
class ChannelClaim {
public:
    virtual ~ChannelClaim() = default;
    // True when this copy holds the claim now (already held, or just taken); false while another
    // copy holds it. Never waits.
    virtual bool Hold() = 0;
    // Lets the claim go, if held; another copy may then take it.
    virtual void LetGo() = 0;
};
