#pragma once

#include <string_view>

namespace Kovra {

class Server;

/// What the partner sends: `{"Call":"_RecieveRandomSeed","Args":[…]}`, a call of one of the
/// endpoint's receive operations.
namespace BattleLinkMessage {

/// Makes the call. Throws, and changes nothing, for a faulty message.
void Deliver(std::string_view payload, Server& server);

}  // namespace BattleLinkMessage
}  // namespace Kovra
