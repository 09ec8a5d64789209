// The stand-in's trace of host calls as text, one call a line, so that a
// test states the calls it expects as a few lines of names and a failure
// shows where the calls part.
#pragma once

#include <oxel_api/StandIn.h>

#include <string>

namespace oxel_test {

// The last trace this thread recorded, as HostCallsOf gives it.
std::string TracedHostCalls();

// Calls written as names apart by spaces, as HostCallsOf gives them.
std::string HostCalls(const std::string& names);

// The calls this thread made while `run()` ran, one name a line:
// Record() and Map() for the default constructors, Record.Data, Map.Size,
// Set.IsEmpty, List.Add (PersistentIdSetSet), String= (assignment from a C
// string), Assert, and so on.
template <class Run>
std::string HostCallsOf(Run&& run) {
    Oxel::StandIn::StartTrace();
    try {
        run();
    } catch (...) {
        Oxel::StandIn::StopTrace();
        throw;
    }
    Oxel::StandIn::StopTrace();
    return TracedHostCalls();
}

}  // namespace oxel_test
