#pragma once
// The controller commands that need no program image, as
// operations of the engine: run, stop, diagnosis start and refresh, monitor,
// address enquiry and change, password change, free output, the Set Time
// dialog; and the program write and read (ProgramTransfer.h). The engine
// registers them when it is created.

namespace nuvel::comm {

class CCommWnd;

void RegisterBuiltInOperations(CCommWnd& engine);

}  // namespace nuvel::comm
