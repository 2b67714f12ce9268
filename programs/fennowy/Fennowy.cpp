#include "programs/fennowy/Fennowy.h"

using namespace platform;

Fennowy::Fennowy(platform::Host& host) : Drill(host) {
    // Each problem at the position of its number; positions 17 to 24 stay empty slots.
    AddProblem(1, {&Fennowy::FennowyProblem01SetUp, &Fennowy::FennowyProblem01Stage1, &Fennowy::FennowyProblem01Stage2, &Fennowy::FennowyProblem01Stage3});
    AddProblem(2, {&Fennowy::FennowyProblem02SetUp, &Fennowy::FennowyProblem02Stage1, &Fennowy::FennowyProblem02Stage2, &Fennowy::FennowyProblem02Stage3});
    AddProblem(3, {&Fennowy::FennowyProblem03SetUp, &Fennowy::FennowyProblem03Stage1, &Fennowy::FennowyProblem03Stage2, &Fennowy::FennowyProblem03Stage3});
    AddProblem(4, {&Fennowy::FennowyProblem04SetUp, &Fennowy::FennowyProblem04Stage1, &Fennowy::FennowyProblem04Stage2, &Fennowy::FennowyProblem04Stage3});
    AddProblem(5, {&Fennowy::FennowyProblem05SetUp, &Fennowy::FennowyProblem05Stage1, &Fennowy::FennowyProblem05Stage2, &Fennowy::FennowyProblem05Stage3});
    AddProblem(6, {&Fennowy::FennowyProblem06SetUp, &Fennowy::FennowyProblem06Stage1, &Fennowy::FennowyProblem06Stage2, &Fennowy::FennowyProblem06Stage3});
    AddProblem(7, {&Fennowy::FennowyProblem07SetUp, &Fennowy::FennowyProblem07Stage1, &Fennowy::FennowyProblem07Stage2, &Fennowy::FennowyProblem07Stage3});
    AddProblem(8, {&Fennowy::FennowyProblem08SetUp, &Fennowy::FennowyProblem08Stage1, &Fennowy::FennowyProblem08Stage2, &Fennowy::FennowyProblem08Stage3});
    AddProblem(9, {&Fennowy::FennowyProblem09SetUp, &Fennowy::FennowyProblem09Stage1, &Fennowy::FennowyProblem09Stage2, &Fennowy::FennowyProblem09Stage3});
    AddProblem(10, {&Fennowy::FennowyProblem10SetUp, &Fennowy::FennowyProblem10Stage1, &Fennowy::FennowyProblem10Stage2, &Fennowy::FennowyProblem10Stage3});
    AddProblem(11, {&Fennowy::FennowyProblem11SetUp, &Fennowy::FennowyProblem11Stage1, &Fennowy::FennowyProblem11Stage2, &Fennowy::FennowyProblem11Stage3});
    AddProblem(12, {&Fennowy::FennowyProblem12SetUp, &Fennowy::FennowyProblem12Stage1, &Fennowy::FennowyProblem12Stage2, &Fennowy::FennowyProblem12Stage3});
    AddProblem(13, {&Fennowy::FennowyProblem13SetUp, &Fennowy::FennowyProblem13Stage1, &Fennowy::FennowyProblem13Stage2, &Fennowy::FennowyProblem13Stage3});
    AddProblem(14, {&Fennowy::FennowyProblem14SetUp, &Fennowy::FennowyProblem14Stage1, &Fennowy::FennowyProblem14Stage2, &Fennowy::FennowyProblem14Stage3});
    AddProblem(15, {&Fennowy::FennowyProblem15SetUp, &Fennowy::FennowyProblem15Stage1, &Fennowy::FennowyProblem15Stage2, &Fennowy::FennowyProblem15Stage3});
    AddProblem(16, {&Fennowy::FennowyProblem16SetUp, &Fennowy::FennowyProblem16Stage1, &Fennowy::FennowyProblem16Stage2, &Fennowy::FennowyProblem16Stage3});
}

void Fennowy::SetProgramConstants() {
    TITLE_s = J("Fennowy");
    SAIGO = 16;
}
