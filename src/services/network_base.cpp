#include "services/network_base.h"

namespace OrvNetwork {

void NetworkBase::Deliver(int nResultCode, const std::string& strResult, const std::string& strError) {
  if (m_bDelivered) return;
  m_bDelivered = true;
  m_bIsFinished = true;
  m_bIsSuccess = nResultCode == 0;
  Receive(nResultCode, strResult, strError);
}

}  // namespace OrvNetwork
