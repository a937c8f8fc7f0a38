// The one way to the adapter driver: a request record goes out and the driver's answer comes back
// in the same record. The wizard's side of it is the device-control call on the driver's device;
// tests and fuzz targets put an answering stand-in in its place.
#pragma once
#include <cstdint>

#include "TevWire.h"

// Results of the request layer beside the system's error codes.
constexpr uint32_t kTevTimedOut = 258;         // no answer within the request time-out
constexpr uint32_t kTevInvalidParameter = 87;  // a message longer than a send request holds
constexpr uint32_t kTevInvalidData = 13;       // a reply longer than a receive request holds

class TevChannel {
public:
    virtual ~TevChannel() = default;
    // One request: 0 when the driver answered it, else a system error code or kTevTimedOut.
    virtual uint32_t Request(TevRequest& record) = 0;
    // Closes the device; the end of an unregister.
    virtual void CloseDevice() = 0;
};
