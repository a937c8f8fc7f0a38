// Helper process of the driver tests: registers, opens the first adapter, starts a receive for
// which no reply will come, then exits with it still pending. Exit code 0 when all of that
// happened.
#include <windows.h>

#include "DriverClient.h"

int main() {
    driver_test::DriverClient client;
    if (!client.OpenSession()) return 1;
    static driver_test::PendingRequest receive;  // outlives main: the process exits under it
    receive.record.Put32(0, 4);
    receive.record.Put32(4, client.Session());
    receive.record.Put32(8, client.Adapter());
    if (client.Start(receive) != ERROR_IO_PENDING) return 2;
    ExitProcess(0);
}
