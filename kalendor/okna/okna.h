#pragma once
class OknaKalendora {
public:
    OknaKalendora();
};
