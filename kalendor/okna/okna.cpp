#include "kalendor/okna/okna.h"
OknaKalendora::OknaKalendora() {}
