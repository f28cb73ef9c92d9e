@echo off
echo started > started.txt
