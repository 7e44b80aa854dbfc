#pragma once
// The network side of the clock: name look-up and one request/reply exchange with one address.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>

#include "services/sntp_packet.h"

namespace OrvModel::Sntp {

struct Address {
  sockaddr_storage storage{};
  socklen_t nLength = 0;
};

// Every address of the host, in the resolver's order; none when the name cannot be resolved
// or the look-up has not finished within fTimeout seconds.
std::vector<Address> getIPAddress(const std::string& strHost, double fTimeout);

// Sends one request to the address on nPort and waits at most fTimeout seconds for the reply.
// Nothing when the exchange fails or the reply is no answer. The socket is always closed.
std::optional<Timestamp> getTime(const Address& address, uint16_t nPort, double fTimeout);

}  // namespace OrvModel::Sntp
