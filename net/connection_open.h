#pragma once
// Opening the game connection for an account operation.

namespace kal {

// Call after LoginMode and the account fields are set, then queue the account message
// (SendLoginRequest): it leaves once the socket is connected. A connection that is up is
// closed first; both queues and the connection state start empty.
void OpenConnection();

}  // namespace kal
